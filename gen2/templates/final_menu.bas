# The choice after a found record: (M)odify runs the screen again with the
# old values, (D)elete marks the row deleted unless the deletions between
# two sorts are used up (the buffer-full offer at 700).
32600 JP%=0:LOCATE 21,2:COLOR 14:GOSUB 1520:PRINT "Enter Desired Option ... (S)top, (M)odify, (D)elete or (Q)uit ?";:GOSUB 1540:YT$=ZZ$:PRINT YT$;:IF YT$="M" THEN MF%=-1:GOTO 2370
32610 IF YT$="D" AND D0%>=MD% THEN 700
32620 IF YT$="D" THEN GOSUB 31600
32630 IF D7% OR YT$="S" THEN 2240
32640 IF YT$="Q" THEN 32010
32650 BEEP:GOTO 32600
