# The relational input screen (GOTO 25000): every condition is cleared
# (and in the date variant the date mark VP$ set).
25000 F7%=0:GOSUB 1560:LOCATE 21,2:COLOR 10:PRINT "Relational ";MT$;" Mode Selected And Now In Progress.";:JP%=0:FOR Z%=1 TO MX%:OP%(Z%,0)=0:OP%(Z%,1)=0:NEXT@set_marks@
