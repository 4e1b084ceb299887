/* The code run before main (.init) and the stubs through which every call
   into a shared library goes (.plt) placed before the program's code, beside
   the functions that run at start (app/ordem_partida.txt), instead of after
   the last function: otherwise the first call into Qt maps the last block of
   the program's code as well. */
SECTIONS {
  .init : { KEEP(*(SORT_NONE(.init))) }
  .plt : { *(.plt) }
} INSERT BEFORE .text;
