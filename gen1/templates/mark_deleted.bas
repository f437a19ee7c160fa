# Mark the key entry read last deleted (GOSUB 31600): pointer + 10000.
31600 X%=VAL(PTR$)+MQ%:RSET PTR$=MID$(STR$(X%),2):PUT #2,RP%:D7%=-1:MU%=-1:D0%=D0%+1:RETURN
