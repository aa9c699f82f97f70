// A byte as two hex digits, for error texts: hex(0x1F) is "0x1F".
function hex(value)
{
    local digits = "0123456789ABCDEF";
    return "0x" + digits[(value >> 4) & 0x0F].tochar() + digits[value & 0x0F].tochar();
}

// An address as four hex digits, for error texts: hex4(0xC000) is "C000".
function hex4(value)
{
    return hex(value >> 8).slice(2) + hex(value & 0xFF).slice(2);
}
