// Reads files back with Python's standard csv and json modules, as another program would.
import { execFileSync } from 'node:child_process';

const SCRIPT = `
import csv, json, sys, os
folder = sys.argv[1]
out = {}
for name in sorted(os.listdir(folder)):
    path = os.path.join(folder, name)
    if name.endswith('.csv'):
        with open(path, newline='', encoding='utf-8') as f:
            out[name] = list(csv.reader(f))
    elif name.endswith('.jsonl'):
        with open(path, encoding='utf-8', newline='') as f:
            out[name] = [json.loads(line) for line in f.read().split('\\n') if line != '']
json.dump(out, sys.stdout)
`;

/** Every .csv file of the folder as rows, every .jsonl file as its objects. */
export function readFolderWithPython(folder: string): Record<string, unknown[]> {
  return JSON.parse(execFileSync('python3', ['-c', SCRIPT, folder], { encoding: 'utf8', maxBuffer: 1 << 28 })) as Record<string, unknown[]>;
}
