/* Links a DOS program in the small model and writes its MZ header: code in one
   segment (at the load segment), data, bss and stack in the next (DS = ES =
   SS). The header carries no relocations: the start-up code finds its data
   segment in SS. maxalloc = minalloc, so DOS gives the program only what it
   needs. STACK_SIZE may come with --defsym. */

OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(start)

SECTIONS
{
  .header 0 : AT(0)
  {
    SHORT(0x5A4D)                              /* "MZ" */
    SHORT(__file_size % 512)                   /* bytes in the last page */
    SHORT((__file_size + 511) / 512)           /* pages */
    SHORT(0)                                   /* relocations */
    SHORT(2)                                   /* header paragraphs */
    SHORT(__extra_paragraphs)                  /* minalloc */
    SHORT(__extra_paragraphs)                  /* maxalloc */
    SHORT(__code_paragraphs)                   /* SS, from the load segment */
    SHORT(__stack_top & 0xFFFF)                /* SP */
    SHORT(0)                                   /* checksum */
    SHORT(start)                               /* IP */
    SHORT(0)                                   /* CS, from the load segment */
    SHORT(0x1C)                                /* relocation table */
    SHORT(0)                                   /* overlay */
    . = 32;
  }

  .text 0 : AT(32)
  {
    KEEP(*(.text.start))
    *(.text .text.*)
    . = ALIGN(16);
  }
  __code_size = SIZEOF(.text);
  __code_paragraphs = __code_size / 16;

  .data 0 : AT(32 + __code_size)
  {
    *(.rodata .rodata.*)
    *(.data .data.*)
    . = ALIGN(2);
  }
  __data_size = SIZEOF(.data);

  .bss __data_size (NOLOAD) :
  {
    __bss_start = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(2);
    __bss_end = .;
    . += DEFINED(STACK_SIZE) ? STACK_SIZE : 0x2000;
    . = ALIGN(16);
    __stack_top = .;
  }

  /* Static objects with constructors are not allowed: nothing would run them. */
  .init_array 0 (NOLOAD) : { *(.init_array .init_array.* .ctors .ctors.*) }
  ASSERT(SIZEOF(.init_array) == 0, "static constructors in a DOS program")

  __file_size = 32 + __code_size + __data_size;
  __data_paragraphs = __stack_top / 16;
  __extra_paragraphs = (__stack_top - __data_size + 15) / 16;

  ASSERT(__code_size <= 0x10000, "code passes its 64 KB segment")
  ASSERT(__stack_top <= 0x10000, "data, bss and stack pass their 64 KB segment")

  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.fini_array*) *(.dtors*) }
}
