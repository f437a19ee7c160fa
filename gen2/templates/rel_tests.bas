# The tests of the comparison dispatch, one a line.
@t1@ XF%=(INSTR(@value@,K$)>0):RETURN
@t2@ XF%=(X#<K#):RETURN
@t3@ XF%=(X#>K#):RETURN
@t4@ XF%=(X#=K#):RETURN
@t5@ XF%=(X#<=K#):RETURN
@t6@ XF%=(X#>=K#):RETURN
@t7@ XF%=(X#<>K#):RETURN
@t8@ XF%=(@value@<K$):RETURN
@t9@ XF%=(@value@>K$):RETURN
@t10@ XF%=(@value@=K$):RETURN
@t11@ XF%=(@value@<=K$):RETURN
@t12@ XF%=(@value@>=K$):RETURN
@t13@ XF%=(@value@<>K$):RETURN
