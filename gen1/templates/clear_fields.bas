# Clear the entry fields (GOSUB 30800); assigning H$ also ends its FIELD
# mapping, which line 30300 sets up again.
30800 JP%=0:FOR Q%=2 TO MX%:F$(Q%)=NUL$:H$(Q%)=NUL$:NEXT:RETURN
