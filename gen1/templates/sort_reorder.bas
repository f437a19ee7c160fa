# The data file in key order (lines 380 to 410): new record r is old
# record PTR%(r), copied in chunks of up to 255 bytes into S$DAT.DAT.  The
# old files stay whole until both new ones are complete; deleting the old
# key index then gives the table to the new files, which 600 puts in place
# with the counters.
380 CLOSE:OPEN SD$ FOR OUTPUT AS #2:CLOSE #2:OPEN DF$ AS #1 LEN=@fb@:FIELD #1@old_chunks@:OPEN SD$ AS #2 LEN=@fb@:FIELD #2@new_chunks@
390 LOCATE 17,3:COLOR 12:PRINT "Reordering Table Data File->";:LOCATE 17,32:PRINT "[";:LOCATE 17,37:PRINT "]";:FOR R=1 TO RO%
400 GET #1,PTR%(R)@copies@:PUT #2,R:LOCATE 17,33:PRINT USING "####";R;:NEXT R
410 CLOSE:KILL DK$:GOSUB 600:GOTO 510
