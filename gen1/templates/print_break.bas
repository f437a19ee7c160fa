# A line break between packed items.
@line@ PRINT #1,S0$
