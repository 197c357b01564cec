# Lets a table in data/ grow a line at a time: "@ROWS@" becomes the number of its rows, which are the lines that start
# with a digit, and the comma after the last cell is dropped.
{ lines[NR] = $0 }
/^[0-9]/ { rows++ }
/^[^#]/ { last = NR }
END {
    sub(/,[ \t]*$/, "", lines[last])
    for (n = 1; n <= NR; n++) {
        sub(/@ROWS@/, rows, lines[n])
        print lines[n]
    }
}
