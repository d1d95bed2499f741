# The program's icon and version resource. A placeholder for now: it adds nothing.
function(gapjack_add_app_resources target)
endfunction()
