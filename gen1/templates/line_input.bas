# Keyboard line input (GOSUB 30; GOTO 40 after setting V8%, H8%).  The
# recall text LB$ is the old value in modify mode (the refused key during a
# duplicate re-entry); cursor-right copies its next character.  Keys are
# read with INKEY$, which keeps the scan code of extended keys (0 and "M"
# cursor-right, 0 and "K" cursor-left).  Returns AX$, F$(IN%), X% (-1 for
# "<"), V9%, H9%.
30 V8%=CSRLIN:H8%=POS(0)
40 AX$="":L8%=0:LB$="":IF MF% THEN LB$=H$(IN%):IF IN%=1 AND DUP% THEN LB$=XK$
50 LOCATE ,,1,0,@c@:Q$="":WHILE Q$="":Q$=INKEY$:WEND:LOCATE ,,0:IF Q$=CHR$(0)+"M" AND LEN(LB$)>L8% THEN Q$=MID$(LB$,L8%+1,1)
60 IF ASC(Q$)>31 AND POS(0)<80 THEN AX$=AX$+Q$:PRINT Q$;:L8%=LEN(AX$):LB$=LEFT$(LB$,L8%-1)+Q$+MID$(LB$,L8%+1):GOTO 50
70 IF Q$=CHR$(13) THEN LOCATE V8%,H8%+LEN(AX$):GOSUB 1520:V9%=V8%:H9%=H8%:F$(IN%)=AX$:X%=(AX$=AR$):RETURN
80 IF Q$=CHR$(8) OR Q$=CHR$(0)+"K" THEN IF AX$="" THEN LOCATE V8%,H8%:BEEP:GOTO 50 ELSE AX$=LEFT$(AX$,LEN(AX$)-1):L8%=LEN(AX$):LOCATE V8%,H8%+L8%:GOTO 50
90 BEEP:GOTO 50
