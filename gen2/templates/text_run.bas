# One text run of the table screen at row @row@, column @column@.
@l@ LOCATE @row@,@column@:COLOR @colour@:PRINT "@text@";
