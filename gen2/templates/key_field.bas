# The key field's block (field 1, prompt line @l@): the prompt also decides
# whether the values will be stored (AM%); an Escape waiting when the type
# line runs goes back to the menu.  A found record shows its key, which
# cannot be changed; during the re-entry after a duplicate the refused key
# XK$ is offered in place of the mask.  An empty key goes to the menu
# prompt.  @convert@ is the numeric key's conversion before the blank-fill.
@l@ EF%=0:AM%=(YZ$="A") OR MF%:LOCATE @row@,@column@:COLOR @colour@:PRINT "@prompt@";
@l10@ I$="@code@":IN%=1:IF INKEY$=CHR$(27) THEN 2240
@l20@ GOSUB 1310:PRINT XK$;:IF DUP%=0 THEN PRINT "@mask@";
@l30@ IF F7%=0 THEN @l60@
@l40@ LOCATE @row@,@input@:PRINT H$(IN%);:IF MF%=0 THEN IRC%=0:GOTO @l130@
@l50@ IF DUP%=0 THEN @l140@
@l60@ LOCATE @row@,@input@:GOSUB 30
@l70@ IF X% THEN F$(IN%)="":GOTO @l@
@l80@ IF F$(IN%)=AS$ THEN @l110@
@l90@ IF MF%=0 THEN @l110@
@l100@ GOSUB 1320:LOCATE @row@,@input@:PRINT F$(IN%);:IF EF% THEN @l120@
@l110@ JP%=0:GOSUB 1000:IF IRC% THEN @l@
@l120@ IF F$(1)="" THEN 2290
@l130@ IF AM% THEN @convert@GOSUB 1340
