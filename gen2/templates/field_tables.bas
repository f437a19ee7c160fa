# The field tables (GOSUB 30400 at start-up): each line reads its own DATA
# list.  FE%: each field's start in the whole row; FL%: its width.
30400 RESTORE 30400:FOR Z%=1 TO MX%:READ FE%(Z%):NEXT:DATA @starts@
30410 RESTORE 30410:FOR Z%=1 TO MX%:READ FL%(Z%):NEXT:DATA @widths@
