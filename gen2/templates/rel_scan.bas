# The relational scan (GOSUB 750): from key entry RB% + 1 the next row
# that meets the conditions, IM% = -1 with H$, LRN%, RP% and RB% set.  A
# new search (F7% = 0) takes the first condition of FF% as current (K$,
# K#, OC%; kept in HK$, HK#, HC%) and its second in K1$, K1#, O2%; C3%
# only FF% has conditions, C4% it has a second, C5% it is numeric, VO%
# its second is OR-joined.  A field past the key is looked at through the
# window X0$ (the key's window on the key entry) and the entries are read
# in blocks of 256, the keyboard looked at after each: an Esc waiting ends
# the scan.  The loop LK% tests the first condition: 1 a text, 2 a number
# compared (RT%(0), (1), (2): -1 when less, equal, greater may meet the
# conditions, from the mask RM%, 1 less, 2 equal, 4 greater), 3 a text
# contained (RT%(1) found, RT%(0) not found), 4 (date variant) a date
# compared in the dispatch; SL% an OR joins something later,
# so that no row is dropped on its first test.
750 IF F7% THEN 760 ELSE K$=FC$(FF%,0):K#=FC#(FF%,0):C2%=-7*(T%(FF%)>0):OC%=ABS(OP%(FF%,0))+C2%:K1$=FC$(FF%,1):K1#=FC#(FF%,1):O1%=ABS(OP%(FF%,1)):O2%=O1%+C2%:C3%=(FF%=FT%):C4%=(O1%>0):C5%=(C2%=0):HK$=K$:HK#=K#:HC%=OC%:RB%=0:VO%=(OP%(FF%,1)<0)
760 EC$=CHR$(27):RC%=RB%+1:IF RC%>NU% THEN IM%=0:RETURN ELSE IF FF%>1 THEN IF SB% THEN GOSUB 30360 ELSE FIELD #3,FL%(2) AS X0$ ELSE FIELD #2,5 AS D0$,KB% AS X0$
770 SL%=VO% OR V3%:RM%=VAL(MID$("2142365",HC%-C2%,1)):RT%(0)=(RM% AND 1)<>0 OR SL%:RT%(1)=(RM% AND 2)<>0 OR SL%:RT%(2)=(RM% AND 4)<>0 OR SL%:LK%=1-C5%:@date_kind@IF HC%-C2%=1 THEN LK%=3
780 RE%=RC%+255:IF RE%>NU% THEN RE%=NU%
790 ON LK% GOTO @loops@
