import { formatCare, measureCare } from './care-engine-run';

console.log(formatCare(`node ${process.version}`, measureCare()));
