# The relational scan (GOSUB 750): from key entry RB% + 1 the next row
# that meets the conditions, IM% = -1 with H$, LRN%, RP% and RB% set.  A
# new search (F7% = 0) takes the first condition of FF% as current (K$,
# K#, OC%; kept in HK$, HK#, HC%) and its second in K1$, K1#, O2%; C3%
# only FF% has conditions, C4% it has a second, C5% it is numeric, VO%
# its second is OR-joined.  A field past the key is looked at through the
# window X0$ on the data record; Esc waiting ends the scan.
750 IF F7% THEN 760 ELSE K$=FC$(FF%,0):K#=FC#(FF%,0):C2%=-7*(T%(FF%)>0):OC%=ABS(OP%(FF%,0))+C2%:K1$=FC$(FF%,1):K1#=FC#(FF%,1):O1%=ABS(OP%(FF%,1)):O2%=O1%+C2%:C3%=(FF%=FT%):C4%=(O1%>0):C5%=(C2%=0):HK$=K$:HK#=K#:HC%=OC%:RB%=0:VO%=(OP%(FF%,1)<0)
760 EC$=CHR$(27):RC%=RB%+1:IF RC%>NU% THEN IM%=0:RETURN ELSE IF FF%>1 THEN IF SB% THEN GOSUB 30360:GOTO 860 ELSE FIELD #3,FL%(2) AS X0$:GOTO 860
