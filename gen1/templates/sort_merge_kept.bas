# The merge without deleted entries (lines 420 to 480): every entry keeps
# its pointer and the data file stays as it is: no new data file is left
# (one from a stopped sort is deleted), the old key index is deleted and
# 600 puts the new one in place with the counters.
420 FOR R=1 TO LM%:GET #1,R
430 FOR K%=1 TO K5%:RL%=RL%+1:IF RL%>NX% THEN 460
440 IF PN%<NS% THEN IF @mem_lt@ THEN PN%=PN%+O%:M%=P%(PN%):RO%=RO%+O%:RSET PT1$=STR$(LRN%(M%)):LSET K1$=F$(M%):PUT #2,RO%:LOCATE 17,33:PRINT USING "####";RO%;:GOTO 440
450 RO%=RO%+O%:LSET PT1$=P$(K%):LSET K1$=K$(K%):PUT #2,RO%:LOCATE 17,33:PRINT USING "####";RO%;
460 NEXT K%:NEXT R
470 IF PN%<NS% THEN PN%=PN%+O%:M%=P%(PN%):RO%=RO%+O%:RSET PT1$=STR$(LRN%(M%)):LSET K1$=F$(M%):PUT #2,RO%:LOCATE 17,33:PRINT USING "####";RO%;:GOTO 470
480 CLOSE:OPEN SD$ AS #1 LEN=1:CLOSE #1:KILL SD$:KILL DK$:GOSUB 600:GOTO 510
