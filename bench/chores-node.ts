import { formatChoreFigures, measureChores } from './chores-run';

console.log(formatChoreFigures(`node ${process.version}`, measureChores()));
