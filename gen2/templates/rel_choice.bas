# The choice of the search (GOTO 28000 from the menu's Print and Search):
# N, Return, the blank or any control key the normal search, R the
# relational input screen; any other key beeps.
28000 SE%=0:LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Search (N)ormal or (R)elational ?";:GOSUB 1540:IF ZZ$="N" OR ASC(ZZ$)<33 THEN 2350
28010 IF ZZ$="R" THEN SE%=-1:GOTO 25000
28020 BEEP:GOTO 28000
