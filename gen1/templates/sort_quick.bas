# The sort of the memory list (lines 160 to 270): a quicksort with its own
# stack of pending ranges F%(), E%() that moves only the permutation P%().
# A stack past SW% entries starts the sort again on the list as it stands.
160 LOCATE 9,3:COLOR 14:PRINT "Deleted Key(s)/Pointer(s) ->";:LOCATE 9,32:PRINT "[";:PRINT USING "####";DK%;:PRINT "]";:LOCATE 11,3:COLOR 15:PRINT "Re-Sequencing Key Pointer(s).";:LOCATE 13,3:COLOR 11:PRINT "Sorting Non-Sequenced Key(s).";
170 IF NS%<2 THEN 300 ELSE S%=0:F=1:L=NS%
180 M%=P%(INT((L+F)/T)):I%=F:J%=L
190 IF @i_lt@ THEN I%=I%+1:GOTO 190
200 IF @j_gt@ THEN J%=J%-1:GOTO 200
210 IF I%>J% THEN 250
220 IF I%<J% THEN SWAP P%(I%),P%(J%)
230 I%=I%+1:J%=J%-1
240 IF I%<=J% THEN 190
250 IF I%<L THEN F%(S%)=I%:E%(S%)=L:S%=S%+1:IF S%>SW% THEN 170
260 L=J%:IF F<L THEN 180
270 IF S%>0 THEN S%=S%-1:F=F%(S%):L=E%(S%):GOTO 180
