# Reads one condition (GOSUB 1800): a "?" and the line input from the
# column after it, with no recall text; the input's RETURN ends the call.
1800 AX$=NUL$:V8%=CSRLIN:H8%=POS(0)+1:PRINT "?";:GOTO 40
