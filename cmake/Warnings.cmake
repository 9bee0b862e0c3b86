# Every target of ours gets the same warnings; call ww_warnings(target).
function(ww_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(WW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
