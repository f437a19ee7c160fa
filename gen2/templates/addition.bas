# The duplicate-key check and the addition of a row (E = @e@): a key that
# is found again is refused and the values entered become the old values of
# a re-entry; a new key gets key entry and data record M0%+TB%, kept in
# the key array.  The counters count the row only once both are written,
# so a row that a disk error stopped is not counted when they are saved.
@e140@ F7%=0:DUP%=0:XK$=NUL$:GOSUB 100:IF IM%=0 THEN @e160@
@e150@ LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Error ... Duplicate Key, Please Re-Enter.";:BEEP:JP%=0:DUP%=-1:MF%=-1:XK$=F$(1):GOSUB 31560:GOTO 2370
@e160@ RP%=M0%+TB%+1:@key_text@:S%=RP%:LRN%=RP%:T$=MID$(STR$(RP%),2):GOSUB 31000:TB%=TB%+1:T5%=T5%+1:@keys@(TB%)=@key@:NU%=S%:MU%=-1:GOTO 2280
