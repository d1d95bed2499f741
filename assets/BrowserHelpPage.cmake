# Writes the help page for the browser's build: cmake -DFROM=<help page> -DTO=<its copy> -P this.
# Browsers keep Ctrl+N, and some Ctrl+Q, for themselves: the page in a browser names Alt+N and
# Alt+Q, which stand in for them there. A help page whose rows are not found stops the build, so
# the two cannot drift apart unseen.
file(READ ${FROM} page)
foreach(letter N Q)
  set(desktop "<kbd>Ctrl</kbd>+<kbd>${letter}</kbd>")
  string(FIND "${page}" "${desktop}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The help page ${FROM} names no ${desktop}")
  endif()
  string(REPLACE "${desktop}" "<kbd>Alt</kbd>+<kbd>${letter}</kbd>" page "${page}")
endforeach()
file(WRITE ${TO} "${page}")
