# simulador_avisos(alvo): the compiler warnings of the project's own targets.
# Set per target, not globally, so that nothing built from other sources
# (GoogleTest's discovery, Qt's generated moc files of other targets) changes
# with them. Each target of the project calls it once.
function(simulador_avisos alvo)
  target_compile_options(${alvo} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O2 reports std::string's own inlined copies (its
    # operator+ and insert) as overlapping memcpy calls: a known false
    # positive in libstdc++'s headers, not in this code.
    target_compile_options(${alvo} PRIVATE -Wno-restrict)
    if(SIMULADOR_SANITIZADORES)
      # GCC's instrumentation makes it see std::variant's string as maybe
      # uninitialized; the sanitizers themselves check the real reads.
      target_compile_options(${alvo} PRIVATE -Wno-maybe-uninitialized)
    endif()
  endif()
endfunction()
