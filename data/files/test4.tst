Scientists have long asked how migrating birds navigate.
Some species travel thousands of kilometres every autumn.
They seem to steer by the sun, the stars and the landscape.
Experiments suggest that many also sense magnetic fields.
Young birds often follow experienced adults on the way.
Weather, hunger and predators make the trip very risky.
Researchers attach tiny transmitters to trace the routes.
The measurements reveal surprising detours and rest stops.
Protecting those rest stops matters as much as the nests.
Each discovery raises fresh questions for the next study.
