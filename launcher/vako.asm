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
; started (after a line that names it and says why, in English when LANG
; says so), and the menu program's own code when it ends with one (255: it
; has said why).
;
; Runs on any DOS from 2.0 on and on an 8086 (the menu program needs a 386).
;
; What stays, in one block: the PSP, whose reserved bytes and unused end
; hold the loop's words, the CommBlock and the EXEC parameters; over the jump
; and the settings, once init has read them, the blank FCB, the texts of a
; failed start and the loop's code, moved down; its stack; a copy of the
; environment, whose own block is given back (the next program's environment
; takes its place); and the paths at their own lengths.

        bits    16
        cpu     8086
        org     100h

; The CommBlock lives in the unused end of our own PSP (the FCBs and the
; command tail, which DOS fills only from our own command line), beside it
; the EXEC parameters, and in the reserved bytes before the first FCB the few
; words the loop keeps.
START_DRIVE     equ     53h             ; the drive the user started from
OLD_POINTER     equ     54h             ; what 0040:00F0 held before, 4 bytes
NO_TAIL         equ     58h             ; the menu program's tail: length 0, CR
BLOCK           equ     5Ch             ; the CommBlock, 138 bytes, to E5h
EXEC_BLOCK      equ     0E6h            ; EXEC parameters, 14 bytes
; And over the jump and the settings, once init has read them: the blank FCB
; (drive 0, a name of blanks) given to children, and the texts of a failed
; start. The FCB's name ends in the blank that starts the first text; what
; DOS copies after the name (the record fields) is set by whoever opens it.
BLANK_FCB       equ     0F4h            ; drive 0 and ten blanks
BLANK_FCB_SIZE  equ     11
FAILURE_TEXTS   equ     BLANK_FCB + BLANK_FCB_SIZE
FAILURE_TEXTS_SIZE equ  46
; The loop's code runs from here on.
RESIDENT        equ     FAILURE_TEXTS + FAILURE_TEXTS_SIZE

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
        section .text align=1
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
config_end:

%if BLOCK + BLOCK_SIZE > EXEC_BLOCK
%error "the CommBlock must end before the EXEC parameters"
%endif
%if config_drive - $$ != CONFIG_OFFSET || $ - $$ != CONFIG_OFFSET + 1 + 2 * CONFIG_TEXT_SIZE + 1
%error "LauncherConfig must sit at bytes 5 to 87"
%endif
%if NO_TAIL + 2 > BLOCK || EXEC_BLOCK + 14 > BLANK_FCB
%error "the words beside the CommBlock overlap"
%endif

; ---- the resident loop, run at RESIDENT -----------------------------------
; Stored after the settings; init moves it down. Its stack follows it, then
; the environment's copy and the paths.
        section resident follows=.text align=1 vstart=RESIDENT
; init ends here: DOS shrinks our memory (AH=4Ah) while the code that runs
; next is already in the part that stays. init has set the loop's stack, and
; every way back to menu_loop leaves it as it was.
shrink_and_loop:
        int     21h
menu_loop:
        ; Back to where the user typed VAKO: the menu files and vako.cfg are
        ; there, and the menu program opens them by bare name.
        call    back_to_start
        mov     dx, 0                   ; VAKOMAIN.EXE's path
menu_path_1     equ     $ - 2
        mov     ax, NO_TAIL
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
        mov     dx, 0                   ; the command interpreter's path
interpreter     equ     $ - 2
        mov     ax, BLOCK + CB_TAIL_LENGTH
        call    exec
        jnc     menu_loop
        ; The path tried goes back as the tail, for the menu to name it: the
        ; text ending at its NUL, in a tail as long as the settings' field.
        mov     si, 0                   ; the command interpreter's path
interpreter_tail equ    $ - 2
        mov     di, BLOCK + CB_TAIL
        mov     cx, CONFIG_TEXT_SIZE + 1
        mov     [BLOCK + CB_TAIL_LENGTH], cl
        rep     movsb
        mov     al, NO_INTERPRETER
.not_run:
        ; Nothing ran: the menu comes straight back, without the key prompt,
        ; and says why (the error's high byte is 0: the menu program clears
        ; the whole word when it reads it).
        mov     [BLOCK + CB_ERROR], al
        cwd                             ; AH is below 80h: a DOS error, 19h or 3Bh
        mov     [BLOCK + CB_WAIT], dx
        jmp     menu_loop

; The menu program cannot be started (AX: the DOS error): one line that
; names it and says why, and errorlevel 1.
menu_failed:
        mov     dx, text_missing
        cmp     al, 3                   ; file or path not found
        jbe     .say
        mov     dx, text_no_memory
        cmp     al, 8
        je      .say
        ; Any other error by its number.
        aam                             ; AH tens, AL units
        add     ax, '00'
        xchg    al, ah
        mov     [dos_error_number], ax
        mov     dx, text_dos_error
.say:
        ; The path, its NUL made the end DOS prints to, and the reason with
        ; its line end. Nothing starts the menu program after this.
        push    dx
        mov     byte [0], '$'           ; the NUL after VAKOMAIN.EXE's path
menu_path_end   equ     $ - 3
        mov     dx, 0                   ; VAKOMAIN.EXE's path
menu_path_2     equ     $ - 2
        mov     ah, 9
        int     21h
        pop     dx
        int     21h                     ; DOS keeps AH
        mov     al, 1
        ; on into quit

; Ends with errorlevel AL. The user's drive and directory are current: the
; menu program runs there and changes neither.
quit:
        ; The block goes out of use: a menu program started later must not
        ; find a signature in freed memory. 0040:00F0 gets its old value.
        mov     dx, 40h
        mov     es, dx
        mov     [BLOCK], dh
        mov     si, OLD_POINTER
        mov     di, 0F0h
        movsw
        movsw
        mov     ah, 4Ch
        int     21h

; The user's drive and directory.
back_to_start:
        mov     dl, [START_DRIVE]
        mov     si, 0                   ; the user's directory
start_directory equ     $ - 2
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
        stc
        jne     .done
        cmp     byte [si], 0            ; clears CF
        je      .done
        mov     dx, si
        mov     ah, 3Bh
        int     21h
.done:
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
        mov     sp, STACK_TOP - 2
        sti
        mov     ds, bx
        mov     es, bx
        cld
        ret
resident_end:

; The loop's stack, up to the paragraph where the copy of the environment
; starts; after that copy the paths: VAKOMAIN.EXE's ("X:" directory "\"
; "VAKOMAIN.EXE"), the command interpreter's (unless COMSPEC in the copy
; names it) and the user's directory ("\" and what DOS reports), each as
; long as it is and ended by its NUL.
STACK_TOP       equ     (RESIDENT + (resident_end - shrink_and_loop) + STACK_SIZE + 15) & 0FFF0h

; The texts of a failed start, at FAILURE_TEXTS, ended by "$" for DOS to
; print.
text_missing    equ     FAILURE_TEXTS
text_no_memory  equ     FAILURE_TEXTS + 11
text_dos_error  equ     FAILURE_TEXTS + 30
dos_error_number equ    FAILURE_TEXTS + 41

; ---- start-up, given back to DOS once the loop runs ----------------------
        section init follows=resident align=1
; The moves that leave the resident part in place. They are stored right
; after the loop's code, which lands lower, and below where the loop's stack
; ends, so that nothing they move lands on them. The stack DOS gave a .COM
; program (the top of its segment) is kept until the jump into the loop.
; In: AX the environment DOS gave (0: none), DX its length, CX the paths'
; length, BX the paragraphs that stay.
resident_image  equ     finish - (resident_end - shrink_and_loop)
finish:
        push    cx
        mov     si, resident_image
        mov     di, RESIDENT
        mov     cx, resident_end - shrink_and_loop
        rep     movsb
        mov     di, STACK_TOP
        mov     ds, ax
        xor     si, si
        mov     cx, dx
        rep     movsb
        push    cs
        pop     ds
        pop     cx
        mov     si, paths
        rep     movsb
        test    ax, ax
        jz      .kept
        ; The environment's own block goes back to DOS; the copy is ours.
        mov     es, ax
        mov     ah, 49h
        int     21h
        push    cs
        pop     es
.kept:
        mov     sp, STACK_TOP
        mov     ah, 4Ah
        jmp     shrink_and_loop
finish_end:

; Stops the build when the moves reach the loop's stack's end.
        times   -(100h + CONFIG_OFFSET + (config_end - config_drive) + (finish_end - finish) > RESIDENT + STACK_SIZE) db 0

init:
        cld
        ; A fresh CommBlock: signature, the main menu, zeros; the EXEC
        ; parameters after it start at zero too.
        mov     di, BLOCK
        xor     ax, ax
        mov     cx, (100h - BLOCK) / 2
        rep     stosw
        mov     di, BLOCK
        mov     si, fresh_block
        mov     cx, fresh_block_end - fresh_block
        rep     movsb
        ; The environment's copy: its variables, and from DOS 3 on the word
        ; and the program name after them, by which a memory overview names
        ; us. Children get the copy, and a memory overview finds it through
        ; the PSP, once init ends.
        mov     ah, 30h
        int     21h
        xchg    ax, bx                  ; BL: the major DOS version
        xor     dx, dx                  ; no environment, nothing to copy
        mov     ax, [2Ch]
        test    ax, ax
        jz      .sized
        mov     es, ax
        xor     di, di
        xor     al, al
.variable:
        mov     cx, 8000h
        cmp     [es:di], al
        je      .variables_end
        repne   scasb
        jmp     .variable
.variables_end:
        inc     di
        cmp     bl, 3
        jb      .measured
        inc     di                      ; the word before the name
        inc     di
        mov     cx, 128
        repne   scasb                   ; the name and its NUL
.measured:
        mov     dx, di
        mov     ax, cs
        add     ax, STACK_TOP / 16
        mov     [EXEC_BLOCK], ax
        push    cs
        pop     es
.sized:
        ; BP: where a byte at DI here lands.
        mov     bp, STACK_TOP - paths
        add     bp, dx
        ; The menu program's path: letter, ":", directory (to the end of its
        ; field), a "\" unless it ends in one, "VAKOMAIN.EXE".
        mov     di, paths
        lea     ax, [bp + di]
        mov     [resident_image + menu_path_1 - shrink_and_loop], ax
        mov     [resident_image + menu_path_2 - shrink_and_loop], ax
        mov     al, [config_drive]
        add     al, 'A'
        stosb
        mov     al, ':'
        stosb
        mov     si, config_directory
        call    copy_field
        cmp     byte [di - 1], '\'
        je      .add_name
        mov     al, '\'
        stosb
.add_name:
        mov     si, menu_name
        mov     cx, menu_name_end - menu_name
        rep     movsb
        lea     ax, [bp + di - 1]
        mov     [resident_image + menu_path_end - shrink_and_loop], ax
        ; The command interpreter's path: COMSPEC's value in the copy of the
        ; environment when it names the same one (the usual case), else a
        ; path of its own.
        push    di
        call    comspec_same
        lea     ax, [word di + STACK_TOP]
        pop     di
        push    cs
        pop     es
        jnc     .interpreter_known
        lea     ax, [bp + di]
        push    ax
        mov     si, config_interpreter
        call    copy_field
        xor     al, al
        stosb
        pop     ax
.interpreter_known:
        mov     [resident_image + interpreter - shrink_and_loop], ax
        mov     [resident_image + interpreter_tail - shrink_and_loop], ax
        ; Where the user typed VAKO.
        lea     ax, [bp + di]
        mov     [resident_image + start_directory - shrink_and_loop], ax
        mov     ah, 19h
        int     21h
        mov     [START_DRIVE], al
        mov     al, '\'
        stosb
        mov     si, di
        xor     dl, dl
        mov     ah, 47h
        int     21h
        xor     al, al
        mov     cx, 65
        repne   scasb
        ; The paths' length, and the paragraphs that stay.
        mov     cx, di
        sub     cx, paths
        lea     bx, [bp + di + 15]
        shr     bx, 1
        shr     bx, 1
        shr     bx, 1
        shr     bx, 1
        push    bx
        push    cx
        sub     bp, STACK_TOP - paths   ; the environment's length
        push    bp
        ; Now that the settings have been read: the blank FCB, and the texts
        ; of a failed start, in English when LANG says so.
        mov     di, BLANK_FCB
        xor     al, al
        stosb
        mov     al, ' '
        mov     cx, BLANK_FCB_SIZE - 1
        rep     stosb
        push    di
        call    english_wanted
        pop     di
        push    cs
        pop     es
        mov     si, norwegian_texts
        jnc     .copy_texts
        mov     si, english_texts
.copy_texts:
        mov     cx, FAILURE_TEXTS_SIZE
        rep     movsb
        mov     word [NO_TAIL], 0D00h
        ; EXEC parameters: the environment (set above), the tail, the FCBs.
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
        pop     dx
        pop     cx
        pop     bx
        ; The PSP names the copy from now on (0 when there is none).
        mov     ax, [EXEC_BLOCK]
        xchg    ax, [2Ch]
        jmp     finish

; Copies the text at SI to DI, to its NUL (not copied) or to the end of its
; field of the settings.
copy_field:
        mov     cx, CONFIG_TEXT_SIZE
.next:
        lodsb
        test    al, al
        jz      .done
        stosb
        loop    .next
.done:
        ret

; Finds the variable whose name and "=" are the CX bytes at SI in the
; environment DOS gave: CF clear and ES:DI on its value, or CF set. Changes
; AX, CX, SI, DI and ES.
find_variable:
        mov     es, [2Ch]
        xor     di, di
        mov     ax, es
        test    ax, ax
        jz      .none
.next_variable:
        cmp     byte [es:di], 0
        je      .none
        push    si
        push    cx
        repe    cmpsb
        pop     cx
        pop     si
        je      .found
        dec     di                      ; back on the byte that differed
        push    cx
        xor     al, al
        mov     cx, 0FFFFh
        repne   scasb
        pop     cx
        jmp     .next_variable
.found:
        clc
        ret
.none:
        stc
        ret

; CF set when the environment's LANG names English: "EN" in any case, alone
; or before a character that is not a letter (EN_US, en-GB), as the menu
; program reads it. Changes ES and DI.
english_wanted:
        mov     si, lang_key
        mov     cx, lang_key_end - lang_key
        call    find_variable
        jc      .no
        mov     ax, [es:di]
        or      ax, 2020h
        cmp     ax, 'en'
        jne     .no
        mov     al, [es:di + 2]
        or      al, 20h
        cmp     al, 'a'
        jb      .yes
        cmp     al, 'z'
        jbe     .no
.yes:
        stc
        ret
.no:
        clc
        ret

; CF clear when the environment's COMSPEC names the command interpreter of
; the settings, with DI at that value in the environment.
comspec_same:
        mov     si, comspec_key
        mov     cx, comspec_key_end - comspec_key
        call    find_variable
        jc      .done
        mov     si, config_interpreter
        mov     cx, CONFIG_TEXT_SIZE
        push    di
.compare:
        lodsb
        scasb
        jne     .differs
        test    al, al
        loopnz  .compare
        jz      .same
        ; A field without its NUL: the value must end with it.
        cmp     byte [es:di], 0
        je      .same
.differs:
        stc
.same:
        pop     di
.done:
        ret

comspec_key:
        db      "COMSPEC="
comspec_key_end:
lang_key:
        db      "LANG="
lang_key_end:

; The texts of a failed start, copied to FAILURE_TEXTS at the offsets the
; loop names them by.
norwegian_texts:
        db      " mangler", 13, 10, "$"
        db      ": for lite minne", 13, 10, "$"
        db      ": DOS-feil ", "00", 13, 10, "$"
%if $ - norwegian_texts != FAILURE_TEXTS_SIZE
%error "the Norwegian texts of a failed start must fill their room"
%endif
english_texts:
        db      " missing", 13, 10, "$"
        db      ": out of memory", 13, 10, "$", 0
        db      ": DOS code ", "00", 13, 10, "$"
%if $ - english_texts != FAILURE_TEXTS_SIZE
%error "the English texts of a failed start must fill their room"
%endif

menu_name:
        db      "VAKOMAIN.EXE", 0
menu_name_end:
fresh_block:
        db      "VAKOLINE  ", 0         ; signature, all 11 bytes compared
        db      "VAKO0000.VKO", 0       ; the main menu
fresh_block_end:

; The paths are put together here, past the end of the file, and moved
; after the environment's copy at the end.
paths:
