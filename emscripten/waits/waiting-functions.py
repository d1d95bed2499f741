#!/usr/bin/env python3
"""Names the program's functions that can be on the stack when it waits on the page, for Asyncify
to instrument those alone (-sASYNCIFY_ONLY=@list).

  waiting-functions.py <wasm-dis> <module.wasm> <module.js> <list to write>

The module is the program linked with its functions' names kept (--profiling-funcs); its script
says which of its imports wait (the EM_ASYNC_JS calls, __asyncjs__*) and which call back into it
(invoke_*, the calls that may throw). A function is listed when a chain of calls leads from it to a
wait: direct calls exactly; an invoke_* with a constant target that target; any other invoke_* or
call_indirect every function of the table with its signature, but a wait. A wait is called by its
name alone (PageCalls.h): it is in the table only for the invoke_* that wraps such a call where it
may throw, which names it as a constant and reaches it through the runtime's dynCall_* (those
alone take a wait by its signature). Taken by type everywhere, a wait would make every indirect
call of its signature one that waits, and so nearly every function of the program (2 KB less than
instrumenting all, against 40 KB). Beyond that rule this over-approximates, never misses: a
function left out that did wait would corrupt the program's stack at run time.
"""
import re
import subprocess
import sys

# Emscripten's own imports that wait, beside the program's __asyncjs__ calls.
RUNTIME_WAITS = {'emscripten_sleep', 'emscripten_wget', 'emscripten_wget_data', 'emscripten_idb_load',
                 'emscripten_idb_store', 'emscripten_idb_delete', 'emscripten_idb_exists',
                 'emscripten_idb_load_blob', 'emscripten_idb_store_blob', 'SDL_Delay',
                 'emscripten_scan_registers', 'emscripten_lazy_load_code', 'emscripten_fiber_swap',
                 '_emval_await', '_dlopen_js'}
WASM_TYPES = {'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}


def readable(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def signature(header):
    params, results = [], []
    for part in re.findall(r'\(param ([^)]*)\)', header):
        params += [word for word in part.split() if not word.startswith('$')]
    for part in re.findall(r'\(result ([^)]*)\)', header):
        results += part.split()
    return tuple(params), tuple(results)


def invoke_signature(code):
    # invoke_vii: the target returns nothing and takes two i32; the invoke's first argument is it.
    result = () if code[0] == 'v' else (WASM_TYPES[code[0]],)
    return tuple(WASM_TYPES[c] for c in code[1:]), result


def unclosed_bracket(text):
    """Where the first bracket of `text` that is not closed in it opens, or None."""
    open_at = []
    for at, char in enumerate(text):
        if char in '(<[{':
            open_at.append(at)
        elif char in ')>]}' and open_at:
            open_at.pop()
    return open_at[0] if open_at else None


def main(wasm_dis, module, script, listed):
    text = subprocess.run([wasm_dis, module], check=True, capture_output=True, text=True).stdout
    glue = open(script, encoding='utf-8').read()
    js_names = dict(re.findall(r'"(\w+)":_*(\w+)', re.search(r'asmLibraryArg=\{[^}]*\}', glue).group(0)))

    waits, invokes, signatures = set(), {}, {}
    for field, name, header in re.findall(r'^ \(import "[^"]*" "([^"]*)" \(func \$([^\s()]+)(.*)$', text, re.M):
        signatures[name] = signature(header)
        js_name = js_names.get(field, '')
        if js_name.startswith('asyncjs__') or js_name in RUNTIME_WAITS:
            waits.add(name)
        elif js_name.startswith('invoke_'):
            invokes[name] = invoke_signature(js_name[len('invoke_'):])

    types = {name: signature(header) for name, header in re.findall(r'^ \(type \$(\S+) \(func(.*)\)$', text, re.M)}
    starts = list(re.finditer(r'^ \(func \$([^\s()]+)(.*)$', text, re.M))
    bodies = {}
    for index, start in enumerate(starts):
        end = starts[index + 1].start() if index + 1 < len(starts) else len(text)
        bodies[start.group(1)] = text[start.end():end]
        signatures[start.group(1)] = signature(start.group(2))
    element = re.search(r'^ \(elem \(i32\.const (\d+)\) (.*)\)$', text, re.M)
    table_base = int(element.group(1))
    table = [entry[1:] for entry in element.group(2).split()]
    by_signature, waits_by_signature = {}, {}
    for entry in table:
        (waits_by_signature if entry in waits else by_signature).setdefault(signatures[entry], set()).add(entry)

    callers = {}
    for caller, body in bodies.items():
        tokens = re.findall(r'\(|\)|"(?:\\.|[^"\\])*"|[^\s()]+', body)
        callees = set()
        for at, token in enumerate(tokens):
            if tokens[at - 1] != '(':
                continue
            if token == 'call':
                callee = tokens[at + 1][1:]
                if callee not in invokes:
                    callees.add(callee)
                elif tokens[at + 2] == '(' and tokens[at + 3] == 'i32.const':
                    callees.add(table[int(tokens[at + 4]) - table_base])
                else:
                    callees |= by_signature.get(invokes[callee], set())
            elif token == 'call_indirect':
                type_name = next(tokens[k + 1] for k in range(at, len(tokens)) if tokens[k] == 'type')[1:]
                callees |= by_signature.get(types[type_name], set())
                if re.match(r'(legalstub\$)?dynCall_', caller):
                    callees |= waits_by_signature.get(types[type_name], set())
        for callee in callees:
            callers.setdefault(callee, set()).add(caller)

    waiting, pending = set(), list(waits)
    while pending:
        for caller in callers.get(pending.pop(), ()):
            if caller not in waiting:
                waiting.add(caller)
                pending.append(caller)

    # Emscripten reads '.' as a space, and Binaryen 108 takes a wildcard only at the end of a
    # pattern: a name with a dot (a clone's ".1", a "...") is cut there, and back to before any
    # bracket left open, to a prefix and a trailing wildcard, which may take in more functions
    # (harmless). Binaryen splits the list at commas and joins again what brackets hold together.
    patterns = set()
    for name in map(readable, waiting):
        if '.' in name:
            name = name[:name.index('.')]
            while (cut := unclosed_bracket(name)) is not None:
                name = name[:cut]
            name += '*'
        patterns.add(name)
    with open(listed, 'w', encoding='utf-8') as out:
        out.write(''.join(pattern + '\n' for pattern in sorted(patterns)))


if __name__ == '__main__':
    main(*sys.argv[1:])
