# Key scan and field search (GOSUB 250): visits the key index from entry
# RB% + 1 on, skipping deleted entries; with VO% the key must contain KS$.
# With a search value in field FF% the field is looked at through the
# window X0$ (it must start with, or with "~" contain, K1$), then fields
# FF% + 1 to FT% on the whole record.  F7% continues after the row found
# last; Esc waiting in the keyboard ends the scan.
250 IF F7% THEN 260 ELSE IS$="~":EC$=CHR$(27):V3%=(LEFT$(F$(FF%),1)=IS$):K1$=MID$(F$(FF%),1-V3%):KL%=LEN(K1$):SQ%=(FT%>FF%):S0%=FF%+1:RB%=0
260 IF FF%>0 THEN GOSUB 30360:GOTO 290
270 RB%=RB%+1:IF RB%>NU% OR INKEY$=EC$ THEN IM%=0:RETURN ELSE GET #2,RB%:LRN%=VAL(PTR$):IF LRN%>MQ% THEN 270
280 IF VO%=0 OR INSTR(K0$,KS$)>0 THEN RP%=RB%:RG%=LRN%:H$(1)=K0$:GOSUB 30300:IM%=-1:RETURN ELSE 270
290 RB%=RB%+1:IF RB%>NU% OR INKEY$=EC$ THEN IM%=0:RETURN ELSE GET #2,RB%:LRN%=VAL(PTR$):IF LRN%>MQ% THEN 290
300 IF VO% THEN IF INSTR(K0$,KS$)=0 THEN 290
310 GET #3,LRN%:IF V3% AND INSTR(X0$,K1$)=0 THEN 290
320 IF V3%=0 AND LEFT$(X0$,KL%)<>K1$ THEN 290
330 RP%=RB%:RG%=LRN%:H$(1)=K0$:GOSUB 30300:IF SQ%=0 THEN IM%=-1:RETURN
340 QM%=-1:N%=S0%:WHILE QM% AND N%<=FT%:QV$=F$(N%):QM%=(QV$="") OR (LEFT$(QV$,1)=IS$ AND INSTR(H$(N%),MID$(QV$,2))>0) OR (LEFT$(QV$,1)<>IS$ AND LEFT$(H$(N%),LEN(QV$))=QV$):N%=N%+1:WEND:IF QM% THEN RP%=RB%:IM%=-1:RETURN ELSE 290
