import { measureHotCases } from './records-hot';

console.log(`record hot cases (node ${process.version})\n${measureHotCases()}`);
