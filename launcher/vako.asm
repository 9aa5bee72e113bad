; VAKO.COM, the launcher the user types VAKO to start. It lends the menu
; program VAKOMAIN.EXE a 138-byte CommBlock (its far address at 0040:00F0),
; starts it, and when the menu program hands back a command, runs that through
; the command interpreter with the menu program out of memory, then starts the
; menu program again. It stays resident only with what that loop needs.
;
; Bytes 5..87 of this file are the LauncherConfig that VAKOINST rewrites:
; the drive (0 = A:) and directory of VAKOMAIN.EXE, and the command
; interpreter's full path, each text NUL-padded to 41 bytes.
;
; When the command interpreter cannot be started, the block goes back to the
; menu program with launcher_error 1 and the path tried as its tail.
;
; Errorlevel: 0 after the user quit, 1 when the menu program cannot be
; started (after a line that names it and says why), and the menu program's
; own code when it ends with one (255: it has said why).
;
; Runs on any DOS from 2.0 on and on an 8086 (the menu program needs a 386).

        bits    16
        cpu     8086
        org     100h

; The CommBlock lives in the unused end of our own PSP (the FCBs and the
; command tail, which DOS fills only from our own command line), and beside
; it the few words the loop keeps.
BLOCK           equ     5Ch             ; the CommBlock, 138 bytes, to E5h
EXEC_BLOCK      equ     0E6h            ; EXEC parameters, 14 bytes
START_DRIVE     equ     0F4h            ; the drive the user started from
OLD_POINTER     equ     0F5h            ; what 0040:00F0 held before, 4 bytes
; And over the jump and the menu program's drive and directory, which only
; init reads: the blank FCB (drive 0, a name of blanks) given to children,
; and the texts of a failed start, copied there by init. The FCB's name ends
; in the blank that starts the first text; what DOS copies after the name
; (the record fields) is set by whoever opens the FCB.
BLANK_FCB       equ     0F9h            ; drive 0 and ten blanks
BLANK_FCB_SIZE  equ     11
FAILURE_TEXTS   equ     BLANK_FCB + BLANK_FCB_SIZE  ; to the command interpreter's path

; CommBlock fields
CB_ERROR        equ     24              ; launcher_error
CB_DRIVE        equ     28
CB_DIRECTORY    equ     29              ; 51 bytes
CB_TAIL_LENGTH  equ     80
CB_TAIL         equ     81              ; 55 bytes
CB_WAIT         equ     136             ; wait_for_key
TAIL_MAX        equ     54
DIRECTORY_SIZE  equ     51
BLOCK_SIZE      equ     138
; LauncherConfig: where it sits in this file, and the size of each of its
; two texts (the directory of VAKOMAIN.EXE and the command interpreter).
; tests/launcher checks these and the CommBlock fields against the records
; of the programs.
CONFIG_OFFSET   equ     5
CONFIG_TEXT_SIZE equ    41

; launcher_error values the menu program reports
NO_INTERPRETER  equ     1
NO_DIRECTORY    equ     2

STACK_SIZE      equ     128

; ---- bytes 0 to 4: the jump over the settings ----------------------------
        jmp     init
        times   CONFIG_OFFSET - ($ - $$) db 0

; ---- bytes 5 to 87: LauncherConfig, as shipped ---------------------------
config_drive:   db      2                       ; C:
config_directory:
        db      "\VAKO"
        times   CONFIG_TEXT_SIZE - ($ - config_directory) db 0
config_interpreter:
        db      "C:\COMMAND.COM"
        times   CONFIG_TEXT_SIZE - ($ - config_interpreter) db 0
        ; Ends the command interpreter's path when its field lacks a NUL.
        db      0

%if BLOCK + BLOCK_SIZE > EXEC_BLOCK
%error "the CommBlock must end before the EXEC parameters"
%endif
%if config_drive - $$ != CONFIG_OFFSET || $ - $$ != CONFIG_OFFSET + 1 + 2 * CONFIG_TEXT_SIZE + 1
%error "LauncherConfig must sit at bytes 5 to 87"
%endif

; ---- the resident loop ----------------------------------------------------
; init ends here: DOS shrinks our memory (AH=4Ah) while the code that runs
; next is already in the part that stays. init has set the loop's stack, and
; every way back to menu_loop leaves it as it was.
shrink_and_loop:
        int     21h
menu_loop:
        ; Back to where the user typed VAKO: the menu files and vako.cfg are
        ; there, and the menu program opens them by bare name.
        call    back_to_start
        mov     dx, menu_path
        mov     ax, no_tail
        call    exec
        jc      menu_failed
        mov     ah, 4Dh
        int     21h
        ; A normal end with exit code 0 only; after 255 the menu program has
        ; said why. AL, its exit code, becomes ours.
        test    ax, ax
        jnz     quit
        mov     bx, BLOCK
        mov     al, [bx + CB_TAIL_LENGTH]  ; AH is 0
        test    al, al                  ; an empty tail: the user quit
        jz      quit
        cmp     al, TAIL_MAX
        jbe     .length_ok
        mov     al, TAIL_MAX
.length_ok:
        mov     [bx + CB_TAIL_LENGTH], al
        ; DOS wants length byte, text, CR: the CR goes where the menu
        ; program put its line feed.
        xchg    di, ax
        mov     byte [bx + CB_TAIL + di], 0Dh
        ; The command's drive and directory; a directory without its NUL is
        ; read to the end of its field.
        mov     byte [bx + CB_DIRECTORY + DIRECTORY_SIZE - 1], 0
        mov     dl, [bx + CB_DRIVE]
        lea     si, [bx + CB_DIRECTORY]
        call    change_directory
        mov     al, NO_DIRECTORY
        jc      .not_run
        mov     dx, config_interpreter
        mov     ax, BLOCK + CB_TAIL_LENGTH
        call    exec
        jnc     menu_loop
        ; The path tried goes back as the tail, for the menu to name it: the
        ; whole field and its NUL, the text ending at the first NUL.
        mov     si, config_interpreter
        mov     di, BLOCK + CB_TAIL
        mov     cx, CONFIG_TEXT_SIZE + 1
        mov     [BLOCK + CB_TAIL_LENGTH], cl
        rep     movsb
        mov     al, NO_INTERPRETER
.not_run:
        ; Nothing ran: the menu comes straight back, without the key prompt,
        ; and says why.
        cbw
        mov     [BLOCK + CB_ERROR], ax
        cwd
        mov     [BLOCK + CB_WAIT], dx
        jmp     menu_loop

; The menu program cannot be started (AX: the DOS error): one line that
; names it and says why, and errorlevel 1.
menu_failed:
        mov     si, text_missing
        cmp     al, 3                   ; file or path not found
        jbe     .say
        mov     si, text_no_memory
        cmp     al, 8
        je      .say
        ; Any other error by its number.
        aam                             ; AH tens, AL units
        add     ax, '00'
        xchg    al, ah
        mov     [dos_error_number], ax
        mov     si, text_dos_error
.say:
        push    si
        mov     si, menu_path
        call    print_text
        pop     si
        call    print_text
        mov     si, text_line_end
        call    print_text
        mov     al, 1
        ; on into quit

; Ends with errorlevel AL.
quit:
        push    ax
        call    back_to_start
        ; The block goes out of use: a menu program started later must not
        ; find a signature in freed memory. 0040:00F0 gets its old value.
        mov     ax, 40h
        mov     es, ax
        mov     [BLOCK], ah
        mov     si, OLD_POINTER
        mov     di, 0F0h
        movsw
        movsw
        pop     ax
        mov     ah, 4Ch
        int     21h

; The user's drive and directory.
back_to_start:
        mov     dl, [START_DRIVE]
        mov     si, start_directory
        ; on into change_directory

; Makes drive DL (0 = A:) current, then directory DS:SI on it; an empty
; directory leaves the drive's current one. CF set when the drive does not
; exist or the directory cannot be made current: a command must not run
; anywhere else.
change_directory:
        mov     ah, 0Eh
        int     21h
        mov     ah, 19h                 ; 0Eh says nothing: ask where we are
        int     21h
        cmp     al, dl
        jne     .failed
        cmp     byte [si], 0
        je      .done                   ; CF clear after an equal compare
        mov     dx, si
        mov     ah, 3Bh
        int     21h
.done:
        ret
.failed:
        stc
        ret

; Runs the program at DS:DX with the command tail at DS:AX and the rest of
; the parameter block at EXEC_BLOCK; CF set when DOS could not start it.
; Called from menu_loop only, where the stack is at its top: afterwards SP
; is that again, less the return address.
exec:
        mov     [EXEC_BLOCK + 2], ax
        mov     bx, EXEC_BLOCK
        mov     ax, 4B00h
        int     21h
        ; DOS 2 returns with every register but CS:IP lost. MOV does not
        ; change the carry flag.
        mov     bx, cs
        cli
        mov     ss, bx
        mov     sp, stack_top - 2
        sti
        mov     ds, bx
        mov     es, bx
        cld
        ret

; Writes the NUL-terminated text at DS:SI to standard output.
print_text:
        lodsb
        test    al, al
        jz      .done
        xchg    dx, ax
        mov     ah, 2
        int     21h
        jmp     print_text
.done:
        ret

; ---- resident data, filled by init ---------------------------------------
; "X:" directory "\" "VAKOMAIN.EXE" and a NUL
menu_path:
        times   2 + CONFIG_TEXT_SIZE + 1 + 12 + 1 db 0
; "\" and what DOS reports as the current directory (at most 64 bytes)
start_directory:
        times   1 + 64 db 0

; ---- start-up, given back to DOS once the loop runs ----------------------
; The loop's stack lies over this code: init keeps the stack DOS gave a .COM
; program (the top of its segment) until it jumps into the loop.
init:
stack_top       equ     init + STACK_SIZE
RESIDENT_PARAGRAPHS equ (stack_top - $$ + 100h + 15) / 16

        cld
        ; A fresh CommBlock: signature, the main menu, zeros; our words after
        ; it start at zero too.
        mov     di, BLOCK
        xor     ax, ax
        mov     cx, (100h - BLOCK) / 2
        rep     stosw
        mov     di, BLOCK
        mov     si, fresh_block
        mov     cx, fresh_block_end - fresh_block
        rep     movsb
        ; Where the user typed VAKO.
        mov     ah, 19h
        int     21h
        mov     [START_DRIVE], al
        mov     byte [start_directory], '\'
        mov     si, start_directory + 1
        xor     dl, dl
        mov     ah, 47h
        int     21h
        ; The menu program's path: letter, ":", directory (to the end of its
        ; field), a "\" unless it ends in one, "VAKOMAIN.EXE".
        mov     di, menu_path
        mov     al, [config_drive]
        add     al, 'A'
        stosb
        mov     al, ':'
        stosb
        mov     si, config_directory
        mov     cx, CONFIG_TEXT_SIZE
.copy_directory:
        lodsb
        test    al, al
        jz      .directory_done
        stosb
        loop    .copy_directory
.directory_done:
        cmp     byte [di - 1], '\'
        je      .add_name
        mov     al, '\'
        stosb
.add_name:
        mov     si, menu_name
        mov     cx, menu_name_end - menu_name
        rep     movsb
        ; Now that the directory has been read: the blank FCB, and the
        ; texts of a failed start.
        mov     di, BLANK_FCB
        xor     al, al
        stosb
        mov     al, ' '
        mov     cx, BLANK_FCB_SIZE - 1
        rep     stosb
        mov     si, failure_texts
        mov     cx, failure_texts_end - failure_texts
        rep     movsb
        ; EXEC parameters: a copy of our environment, the tail, the FCBs.
        mov     [EXEC_BLOCK + 4], cs
        mov     word [EXEC_BLOCK + 6], BLANK_FCB
        mov     [EXEC_BLOCK + 8], cs
        mov     word [EXEC_BLOCK + 10], BLANK_FCB
        mov     [EXEC_BLOCK + 12], cs
        ; The block's far address at 0040:00F0, the old one kept.
        mov     ax, 40h
        mov     es, ax
        mov     ax, [es:0F0h]
        mov     [OLD_POINTER], ax
        mov     ax, [es:0F2h]
        mov     [OLD_POINTER + 2], ax
        mov     word [es:0F0h], BLOCK
        mov     [es:0F2h], cs
        push    cs
        pop     es
        ; Keep the PSP, the loop, its data and stack.
.into_loop:
        mov     sp, stack_top
        mov     bx, RESIDENT_PARAGRAPHS
        mov     ah, 4Ah
        jmp     shrink_and_loop

; The environment stays as DOS gave it: our name after its variables is what
; a memory overview names us by (DOS 3 and later), and cutting the block
; would leave a hole below us that no program could use.

; Copied to FAILURE_TEXTS, over the menu program's directory. The NUL that
; ends ": for lite minne" and the CR after it are the menu program's empty
; command tail (length 0, CR).
failure_texts:
text_missing    equ     FAILURE_TEXTS + $ - failure_texts
        db      " mangler", 0
text_no_memory  equ     FAILURE_TEXTS + $ - failure_texts
        db      ": for lite minne"
no_tail         equ     FAILURE_TEXTS + $ - failure_texts
        db      0
text_line_end   equ     FAILURE_TEXTS + $ - failure_texts
        db      13, 10, 0
text_dos_error  equ     FAILURE_TEXTS + $ - failure_texts
        db      ": DOS-feil "
dos_error_number equ    FAILURE_TEXTS + $ - failure_texts
        db      "00", 0
failure_texts_end:

%if FAILURE_TEXTS + (failure_texts_end - failure_texts) > 100h + (config_interpreter - $$)
%error "the texts of a failed start must end before the command interpreter's path"
%endif
%if OLD_POINTER + 4 > BLANK_FCB || EXEC_BLOCK + 14 > START_DRIVE
%error "the words beside the CommBlock overlap"
%endif
%if text_missing != FAILURE_TEXTS
%error "the FCB's name must end in the blank that starts the first text"
%endif

%if init.into_loop - stack_top < 0
%error "the loop's stack must not reach the code that sets it"
%endif

menu_name:
        db      "VAKOMAIN.EXE", 0
menu_name_end:
fresh_block:
        db      "VAKOLINE  ", 0         ; signature, all 11 bytes compared
        db      "VAKO0000.VKO", 0       ; the main menu
fresh_block_end:
