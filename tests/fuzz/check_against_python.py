"""Checks the record-line verdicts against Python's json module.

Python decides: the bytes must be UTF-8, hold exactly one JSON value (NaN and
Infinity refused, lone surrogate escapes allowed, numbers of any size) nested at
most 127 levels. Every file of the corpus folders is checked, plus generated cases.
"""
import json
import os
import random
import subprocess
import sys
import tempfile

MAX_DEPTH = 127
sys.set_int_max_str_digits(0)


def refuse_constant(name):
    raise ValueError(name)


def depth(value):
    deepest, stack = 0, [(value, 1)]
    while stack:
        item, level = stack.pop()
        if isinstance(item, (list, dict)):
            deepest = max(deepest, level)
            children = item.values() if isinstance(item, dict) else item
            stack.extend((child, level + 1) for child in children)
    return deepest


def python_accepts(data):
    try:
        text = data.decode("utf-8")
        value = json.loads(text, parse_constant=refuse_constant)
    except (UnicodeDecodeError, ValueError, RecursionError):
        return False
    return depth(value) <= MAX_DEPTH


def generated_cases(rng):
    pieces = ['"\\ud800"', '"\\uDFFF\\u0041"', "1e400", "-0.0E-0", "NaN", "Infinity", "-Infinity", "1" * 5000,
              "[]", "{}", '{"a":', "[1,", "\ufeff{}", '"\x00"', '"\t"', "01", "1.", ".5", "true", "nul", " ", "\r\n"]
    cases = [("[" * n + "]" * n).encode() for n in (126, 127, 128, 129)]
    cases += [('{"k":' * n + "0" + "}" * n).encode() for n in (127, 128)]
    for _ in range(3000):
        text = "".join(rng.choice(pieces) for _ in range(rng.randint(1, 4)))
        if rng.random() < 0.5:
            text = "[" + text + "]"
        cases.append(text.encode("utf-8", "surrogatepass"))
    for _ in range(2000):
        cases.append(bytes(rng.choice(b' []{}",:0123456789-+.eEtrufalsn\\u\xc3\xa9\xff') for _ in range(rng.randint(0, 12))))
    return cases


def main():
    verdict_tool, folders = sys.argv[1], sys.argv[2:]
    files = [os.path.join(f, name) for f in folders for name in sorted(os.listdir(f))]
    with tempfile.TemporaryDirectory() as scratch:
        for i, case in enumerate(generated_cases(random.Random(20250301))):
            path = os.path.join(scratch, "case-%05d" % i)
            with open(path, "wb") as out:
                out.write(case)
            files.append(path)
        verdicts = []
        for start in range(0, len(files), 500):
            chunk = files[start:start + 500]
            out = subprocess.run([verdict_tool, *chunk], check=True, capture_output=True, text=True).stdout.split()
            verdicts += [v == "1" for v in out]
        disagreements = []
        for path, ours in zip(files, verdicts):
            with open(path, "rb") as f:
                data = f.read()
            if ours != python_accepts(data):
                disagreements.append((data[:200], ours))
    for data, ours in disagreements[:20]:
        print("disagree: ours=%s input=%r" % (ours, data))
    print("%d inputs checked, %d disagreements" % (len(files), len(disagreements)))
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main())
