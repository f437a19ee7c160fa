# Write a key entry (GOSUB 31000: pointer T$, key KY$, entry RP%), falling
# into the data record (GOSUB 31010: F$(2) to F$(n) at record LRN%).  Each
# value goes into its own field of the buffer through the field window and
# LSET, so the record holds exactly the values end to end; FF% and SB% of
# a search are kept.
31000 RSET PTR$=T$:LSET K0$=KY$:PUT #2,RP%
31010 QF%=FF%:QS%=SB%:FOR QN%=2 TO MX%:FF%=QN%:SB%=FE%(QN%)-KB%:GOSUB 30360:LSET X0$=F$(QN%):NEXT:FF%=QF%:SB%=QS%:PUT #3,LRN%:RETURN
