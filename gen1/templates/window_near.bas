# The last line of the field window: a field within the first 255 bytes.
@line@ IF SB%>0 THEN FIELD #3,SB% AS D0$,FL%(FF%) AS X0$:RETURN:ELSE FIELD #3,FL%(FF%) AS X0$:RETURN
