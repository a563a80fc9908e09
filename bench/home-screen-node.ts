import { formatHomeFigures, measureHome } from './home-screen-run';

console.log(formatHomeFigures(`node ${process.version}`, measureHome()));
