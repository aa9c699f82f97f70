// A byte as two hex digits, for error texts: hex(0x1F) is "0x1F".
function hex(value)
{
    local digits = "0123456789ABCDEF";
    return "0x" + digits[(value >> 4) & 0x0F].tochar() + digits[value & 0x0F].tochar();
}
