# After the last field (E = @e@): print a found record in Print/Scan mode;
# store an addition or a modification; otherwise find the first and last
# field holding a search value and search (@search@), or go on with a scan
# after (S)top, (C)ontinue or (P)rint.  A modification is rewritten here.
@e@ IF SC% AND F7% THEN GOSUB 30000:IF ST%=1 THEN @e90@ ELSE 2240
@e10@ IF AM% THEN GOSUB 1340:GOTO @e130@
@e20@ IF F7% THEN IF ST%=1 THEN @e60@ ELSE 32600
@e30@ FF%=0:FT%=0:VO%=0:V3%=0:Z%=1
@e40@ Z%=Z%+1:IF Z%>MX% THEN @e50@ ELSE IF F$(Z%)="" OR LEFT$(F$(Z%),1)=AS$ THEN @e40@ ELSE FT%=Z%:FF%=FF%-Z%*(FF%=0):GOTO @e40@
@e50@ SB%=FE%(FF%)-KB%:GOTO @e90@
@e60@ LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Enter Desired Option ... (S)top, (C)ontinue or (P)rint ?";:GOSUB 1540:YU$=ZZ$:PRINT YU$:IF YU$="P" THEN GOSUB 30000:GOTO @e60@
@e70@ IF YU$="S" THEN 32600
@e80@ IF YU$<>"C" THEN BEEP:GOTO @e60@
@e90@ @search@KC$=LEFT$(F$(1),1):IF KC$=AS$ THEN ST%=1:GOSUB 250
@e100@ IF KC$<>AS$ THEN ST%=2:GOSUB 100
@e110@ IF IM%=0 THEN 2240
@e120@ F7%=-1:GOTO 2370
@e130@ IF MF% AND DUP%=0 THEN GOSUB 31010:GOSUB 30800:GOTO 2240
