# The field window (line 30360 onwards), one line per 255-byte step: a field
# that starts more than @t@ bytes into the data record is reached past that
# many bytes of 255-byte dummies and the rest BZ% in D0$.
@line@ IF SB%>@t@ THEN BZ%=SB%-@t@:FIELD #3@dummies@,BZ% AS D0$,FL%(FF%) AS X0$:RETURN@otherwise@
