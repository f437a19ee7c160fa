# Copies between the record H$ and the entry values F$: 31550 all fields;
# 31560 makes the values entered for fields 2 to n the old values of a
# modify pass and empties the key.
31550 FOR Z%=1 TO MX%:F$(Z%)=H$(Z%):NEXT:RETURN
31560 F$(1)=NUL$:H$(1)=NUL$:FOR Z%=2 TO MX%:H$(Z%)=F$(Z%):NEXT:RETURN
