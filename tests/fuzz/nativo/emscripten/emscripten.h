// Built natively, outside Emscripten, the page's module exports nothing: its
// entry is an ordinary C function that the fuzz target calls.
#pragma once

#define EMSCRIPTEN_KEEPALIVE
