# The merge (lines 300 to 370) of the ordered prefix, read in blocks, with
# the sorted memory list into the new index S$KEY.KEY (#2); a memory entry
# goes before a prefix entry only when its key is smaller.  With deleted
# entries (this merge) those are dropped, and each entry kept gets the
# pointer of its new position while PTR%() keeps its old data record.
300 LOCATE 15,3:COLOR 10:PRINT "Sort Completed.";:LOCATE 17,3:COLOR 12:PRINT "Writing Output Index File ->";:LOCATE 17,32:PRINT "[";:LOCATE 17,37:PRINT "]";:CLOSE:OPEN SK$ FOR OUTPUT AS #2:CLOSE #2
310 OPEN DK$ AS #1 LEN=@block@:FIELD #1,@block_fields@:OPEN SK$ AS #2 LEN=@entry@:FIELD #2,5 AS PT1$,@kb@ AS K1$
320 LM%=INT(NX%/5)+1:RO%=0:RL%=0:PN%=0:IF DK%=0 THEN 420
330 FOR R=1 TO LM%:GET #1,R:FOR K%=1 TO K5%:RL%=RL%+1:IF RL%>NX% THEN 360
340 IF PN%<NS% THEN IF @mem_lt@ THEN PN%=PN%+O%:M%=P%(PN%):IF LRN%(M%)<MQ% THEN RO%=RO%+O%:RSET PT1$=STR$(RO%):LSET K1$=F$(M%):PTR%(RO%)=LRN%(M%):PUT #2,RO%:LOCATE 17,33:PRINT USING "####";RO%;:GOTO 340 ELSE 340
350 PH%=VAL(P$(K%)):IF PH%<MQ% THEN RO%=RO%+O%:RSET PT1$=STR$(RO%):LSET K1$=K$(K%):PTR%(RO%)=PH%:PUT #2,RO%:LOCATE 17,33:PRINT USING "####";RO%;
360 NEXT K%:NEXT R
370 IF PN%<NS% THEN PN%=PN%+O%:M%=P%(PN%):IF LRN%(M%)<MQ% THEN RO%=RO%+O%:RSET PT1$=STR$(RO%):LSET K1$=F$(M%):PTR%(RO%)=LRN%(M%):PUT #2,RO%:LOCATE 17,33:PRINT USING "####";RO%;:GOTO 370 ELSE 370
