# Exact-key search (GOSUB 100): a bisection over the sorted entries 1 to M0%
# of the key index, then a look at the keys added in this run (@keys@).
# A key input starting with "~" is a key scan (line 250).  Esc waiting in
# the keyboard abandons the bisection of a search, never the duplicate-key
# check of a value being stored (AM%): that Esc stays in the keyboard for
# the key field of the next record.  The sought key is @key@, compared
# with the stored key @stored@.
100 IM%=0:VO%=0:IS$="~":EC$=CHR$(27):KS$="":IF LEFT$(F$(1),1)=IS$ THEN ST%=1:KS$=MID$(F$(1),2):VO%=-1:GOTO 250 ELSE @sought@:IF M0%>0 THEN 140
110 IF TB%=0 THEN RETURN ELSE N%=0
120 N%=N%+1:IF N%>TB% THEN RETURN ELSE IF @keys@(N%)<>@key@ THEN 120
130 RP%=M0%+N%:GET #2,RP%:RG%=VAL(PTR$):LRN%=RG%:IF RG%<MQ% THEN MS=RG%:GOTO 210 ELSE 120
140 F0%=0:TS=M0%:IF TS MOD 2 THEN TS=TS+1:F0%=-1
150 K=1:M=INT(TS/2):MS=M:OM=0:L=2:DEF FNA(X)=INT(X-M/K+.5):DEF FNB(X)=INT(X+M/K+.5)
160 IF MS=OM THEN 110
170 IF AM%=0 THEN IF INKEY$=EC$ THEN IM%=0:RETURN
175 OM=MS:IF F0% AND MS>NU% THEN K=K*L:MS=FNA(MS):GOTO 160
180 GET #2,MS:IF @stored@>@key@ THEN K=K*L:MS=FNA(MS):GOTO 160
190 IF @stored@<@key@ THEN K=K*L:MS=FNB(MS):GOTO 160
200 RP%=MS:RG%=VAL(PTR$):IF RG%>MQ% THEN 110
210 H$(1)=KY$:GOSUB 30300:LRN%=RG%:IM%=-1:RG%=MS:RETURN
