# The width LW of the current field: the code digits of I$ without the
# trailing "*" of a decimal image.
1310 LW=LEN(I$)+(RIGHT$(I$,1)="*"):RETURN
