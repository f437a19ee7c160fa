# The block of a secondary field: shows a found
# record's value, or reads the field (in modify mode with the old value as
# recall text); "<" goes back to the previous field's prompt line.  While
# a jump is in progress a numeric field gets its zero text, a text field
# stays as it is.
@l@ EF%=0:LOCATE @row@,@column@:COLOR @colour@:PRINT "@prompt@";
@l10@ I$="@code@":IN%=@n@ 
@l20@ GOSUB 1310:PRINT "@mask@";
@l30@ IF F7%=0 THEN @l60@
@l40@ LOCATE @row@,@input@:PRINT H$(IN%);:IF MF%=0 THEN IRC%=0:GOTO @l120@
@l50@ LOCATE @row@,@input@:COLOR @colour@
@l60@ @jump@
@l70@ LOCATE @row@,@input@:GOSUB 30@fill@
@l80@ IF X% THEN F$(IN%)="":GOTO @back@
@l90@ IF MF%=0 THEN @l110@
@l100@ GOSUB 1320:LOCATE @row@,@input@:PRINT F$(IN%);:IF EF% THEN @l120@
@l110@ GOSUB 1000:IF IRC% THEN @l@
