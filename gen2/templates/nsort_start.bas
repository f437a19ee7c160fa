# The Normal-model sort program N-S.BAS, start and load (lines 1 to 90):
# the title screen, the working drive from the hand-over file @name@.SYS,
# the counters from the pointer file (a sort stopped after giving up the
# old key index is finished first, 600), then every key entry into memory:
# its key into @f@(), its pointer into LRN%().  A deleted entry is listed
# in DP%(); a live one owns its data record in RP%().  Without deleted
# entries the re-sequencing is passed over (150).
1 REM "@name@-S.BAS" - Written By Vardellion Rev 1.2 (A).
5 REM Type: Normal Model Table Sort. (C) Vardellion 1985, All Rights Reserved.
10 WIDTH 80:ON ERROR GOTO 510
20 DIM @f@(@bound@),LRN%(@bound@),RP%(@bound@),DP%(200),P%(200),F%(256),E%(256):EC=0:EL=0:S0$=" ":MP%=0:NS%=0:X%=0:DK%=0:MQ%=10000:SW%=256
30 P$="@name@-S.BAS":DK$="@name@.KEY":DF$="@name@.DAT":PP$="@name@.PNT":KEY OFF:COLOR 15,0,@border@:CLS:LOCATE 3,3,0:PRINT "Program Name: ";P$;" ... Data-File Name: ";DF$:LOCATE 5,3:COLOR 11:PRINT "Data-File Logical Record Length: @recl@ Characters."
40 LOCATE 21,20:COLOR 28:PRINT CHR$(16);:COLOR 14:PRINT " Sort in Progress, Do Not Interrupt ";:COLOR 28:PRINT CHR$(17);:OPEN "@name@.SYS" FOR INPUT AS #1:LINE INPUT #1,WD$:CLOSE #1:PP$=WD$+PP$:DF$=WD$+DF$:DK$=WD$+DK$
50 OPEN PP$ AS #1 LEN=16:FIELD #1,4 AS MS$,4 AS US$,4 AS TP$,4 AS DP$:GET #1,1:MS%=VAL(MS$):NU%=VAL(US$):CLOSE #1:GOSUB 600
60 LOCATE 7,3:COLOR 10:PRINT "Loading: ";:PRINT USING "####";NU%;:PRINT " Sort Key(s) ->";:LOCATE 7,32:PRINT "[";:LOCATE 7,37:PRINT "]";:OPEN DK$ AS #1 LEN=@entry@:OPEN DF$ AS #2 LEN=@recl@-@kb@
70 FIELD #1,5 AS PTR$,@kb@ AS K0$
80 FOR R=1 TO NU%:GET #1,R:LOCATE 7,33:PRINT USING "####";R;:@f@(R)=@load@:LRN%(R)=VAL(PTR$):IF LRN%(R)>MQ% THEN DK%=DK%+1:DP%(DK%)=R ELSE RP%(LRN%(R))=R
90 NEXT R:LOCATE 9,3:COLOR 14:PRINT "Deleted Key(s)/Pointer(s) ->";:LOCATE 9,32:PRINT "[";:PRINT USING "####";DK%;:PRINT "]";:LOCATE 11,3:COLOR 15:PRINT "Re-Sequencing Key Pointer(s).";:Z%=0:O%=1:IF DK%=0 THEN 150
