// The window's style: Fusion, whose metrics the design's fixed pixel layout is
// measured against.
#pragma once

class QStyle;

// Fusion as QStyleFactory makes it, except that the menu bar's extension
// button icon (shown only when the menu bar is too narrow for its items) is
// read from the style when it is first drawn or measured, not when the menu
// bar is made: reading it loads Qt's image format and icon plugins, about
// 0.8 MB and a few milliseconds of the start-up. The icon drawn is Fusion's
// own. Null when Fusion is missing.
QStyle* CriaEstiloFusion();
