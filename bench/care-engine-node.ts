// Each farm size in a process of its own, so one size's heap does not weigh on the next.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { formatCare, measureCare, SIZES, type CareFigure } from './care-engine-run';

const one = process.env.CARE_BENCH_SIZE;
if (one) {
  process.stdout.write(JSON.stringify(measureCare([Number(one)])));
} else {
  const self = fileURLToPath(import.meta.url);
  const figures: CareFigure[] = SIZES.flatMap((size) =>
    JSON.parse(execFileSync(process.execPath, [self], { env: { ...process.env, CARE_BENCH_SIZE: String(size) }, encoding: 'utf8' })));
  console.log(formatCare(`node ${process.version}`, figures));
}
