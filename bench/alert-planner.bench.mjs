// Alert planner benchmark: node --expose-gc bench/alert-planner.bench.mjs
// The plan of the coming alerts on the 200-chore farm with 500 animals' reminders, over years of history.
import { runBundled } from './bundle-run.mjs';

await runBundled('alert-planner-node.ts');
