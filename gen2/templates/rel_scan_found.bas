# A candidate row: with conditions on FF% only it is found when they hold
# (UF%); else the fields from C6% to FT% are tested on the whole record,
# each condition joined to UF% by AND or OR (a negative code).  A false
# AND-joined test drops the row at once unless an OR follows (V3%).
940 LRN%=RG%:RB%=RX%:RP%=RX%:IF C3% THEN IF UF% THEN H$(1)=K0$:GOSUB 30300:IM%=-1:RETURN ELSE 760
950 H$(1)=K0$:GOSUB 30300:FI%=C6%-1
960 FI%=FI%+1:IF FI%>FT% THEN 990 ELSE X0$=H$(FI%):FJ%=-1:IF T%(FI%)=0 THEN X#=VAL(X0$)
970 FJ%=FJ%+1:IF FJ%>1 THEN 960 ELSE IF OP%(FI%,FJ%)=0 THEN 970 ELSE OC%=ABS(OP%(FI%,FJ%))-7*(T%(FI%)>0):K$=FC$(FI%,FJ%):K#=FC#(FI%,FJ%):GOSUB 1810:IF OP%(FI%,FJ%)<0 THEN UF%=UF% OR XF%:GOTO 970
980 UF%=UF% AND XF%:IF XF% THEN 970 ELSE OC%=HC%:K$=HK$:K#=HK#:IF V3% THEN 970 ELSE 760
990 OC%=HC%:K$=HK$:K#=HK#:IF UF% THEN IM%=-1:RETURN ELSE 760
