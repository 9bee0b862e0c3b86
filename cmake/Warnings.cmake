# Every target of ours gets the same warnings; call ww_warnings(target).
function(ww_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 reports false positives from inlined standard library code (strings, variants,
  # vector copies) when optimising; debug builds keep these warnings.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow>)
  if(WW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
