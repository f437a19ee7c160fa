# The relational operators and the field types (T%: the width of a text
# field, 0 for a numeric one).
30420 RESTORE 30420:FOR Z%=1 TO 10:READ OP$(Z%):NEXT:DATA "~","<",">","=","<=",">=","<>","=<","=>","><"
30430 RESTORE 30430:FOR Z%=1 TO MX%:READ T%(Z%):NEXT:DATA @types@
