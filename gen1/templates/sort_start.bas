# The Large-model sort program N-S.BAS, start (lines 10 to 100): the title
# screen, the working drive from the hand-over file @name@.SYS, the counters
# from the pointer file (a sort stopped after giving up the old key index
# is finished first, 600), and the key index opened twice: #1 in blocks of
# five entries (@block@ bytes), #2 one entry at a time (@entry@ bytes).  An
# empty table goes straight to the end screen (510).
10 REM "@name@-S.BAS" - Written By Vardellion Rev 1.2 (A).
20 REM Type: Large Model Table Sort. (C) Vardellion 1985, All Rights Reserved.
30 WIDTH 80:ON ERROR GOTO 500
40 DIM P$(5),K$(5),F$(200)@values@,P%(200),LRN%(200),PTR%(9900),F%(256),E%(256):EC=0:EL=0:S0$=" ":MQ%=10000:K5%=5:Z%=0:O%=1:T=2:SW%=256
50 P$="@name@-S.BAS":DK$="@name@.KEY":DF$="@name@.DAT":PP$="@name@.PNT":KEY OFF:COLOR 15,0,0:CLS:LOCATE 3,3,0:PRINT "Program Name: ";P$;" ... Data-File Name: ";DF$:LOCATE 5,3:COLOR 11:PRINT "Data-File Logical Record Length: @recl@ Characters."
60 LOCATE 21,20:COLOR 28:PRINT CHR$(16);:COLOR 14:PRINT " Sort in Progress, Do Not Interrupt ";:COLOR 28:PRINT CHR$(17);:OPEN "@name@.SYS" FOR INPUT AS #1:LINE INPUT #1,WD$:CLOSE #1
70 PP$=WD$+PP$:DF$=WD$+DF$:DK$=WD$+DK$:OPEN PP$ AS #1 LEN=16:FIELD #1,4 AS MS$,4 AS US$,4 AS TP$,4 AS DP$:GET #1,1:MS%=VAL(MS$):NU%=VAL(US$):CLOSE #1:GOSUB 600
80 LOCATE 7,3:COLOR 10:PRINT "Loading: ";:PRINT USING "####";NU%;:PRINT " Sort Key(s) ->";:IF NU%=0 THEN 510 ELSE LOCATE 7,32:PRINT "[";:LOCATE 7,37:PRINT "]";:OPEN DK$ AS #1 LEN=@block@
90 FIELD #1,@block_fields@
100 OPEN DK$ AS #2 LEN=@entry@:FIELD #2,5 AS PTR$,@kb@ AS K0$:LM%=INT(NU%/5)+1
